#pragma once

#include "engine/components/core/component.h"
#include "engine/components/core/component_tree_root.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace pyrix {

// Gives a component typed access to its game, found up the parents on first
// use and kept. Base is the component class it extends:
//   class Ball : public HasGameRef<BrickGame, PositionComponent> { ... };
template <typename G, typename Base = Component>
class HasGameRef : public Base {
public:
    using Base::Base;

    // Throws std::logic_error when the component is in no game, std::bad_cast
    // when its game is not a G.
    G& game() const
    {
        if (!game_) {
            ComponentTreeRoot* found = Base::findGame();
            if (!found) {
                throw std::logic_error(std::string("No game found for ") + typeid(*this).name());
            }
            game_ = &dynamic_cast<G&>(*found);
        }
        return *game_;
    }
    // The game is kept for good once found; a test can plant one with this.
    void setGame(G* game) { game_ = game; }

    ComponentTreeRoot* findGame() const override
    {
        return game_ ? static_cast<ComponentTreeRoot*>(game_) : Base::findGame();
    }

private:
    mutable G* game_ = nullptr;
};

} // namespace pyrix
