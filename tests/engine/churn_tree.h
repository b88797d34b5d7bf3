#pragma once

// A game-sized tree that changes every tick the way games do: components leave
// and come back (bullets, falling items), and some are lifted above their
// siblings while dragged. Shared by the allocation test and the benchmark.

#include "engine/components/core/component_tree_root.h"
#include "engine/components/position_component.h"

#include <memory>
#include <vector>

namespace enginetest {

class ChurnRoot : public pyrix::ComponentTreeRoot {
public:
    void tick(double dt)
    {
        processLifecycleEvents();
        for (int i = 0; i < children().size(); ++i) {
            children().at(i).updateTree(dt);
        }
        processRebalanceEvents();
    }
};

class Mover : public pyrix::PositionComponent {
public:
    void update(double dt) override { position().setX(position().x() + dt); }
};

class ChurnTree {
public:
    // components: how many movers; a hundredth of them leave, return and change priority each tick.
    explicit ChurnTree(int components, int groups = 20)
    {
        root = std::make_shared<ChurnRoot>();
        root->onGameResize(pyrix::Vec2{800, 600});
        root->setLoaded();
        root->setMounted();
        for (int g = 0; g < groups; ++g) {
            auto group = std::make_shared<pyrix::PositionComponent>();
            root->add(group);
            groupList.push_back(group);
        }
        for (int i = 0; i < components; ++i) {
            auto m = std::make_shared<Mover>();
            groupList[i % groups]->add(m);
            movers.push_back(m);
        }
        churnPerTick = std::max(1, components / 100);
        root->tick(0);
    }

    void tick()
    {
        const int n = static_cast<int>(movers.size());
        for (int k = 0; k < churnPerTick; ++k) {
            const int i = (cursor + k * 97) % n;
            pyrix::Component& m = *movers[i];
            if (m.isMounted() && !m.isRemoving()) {
                m.removeFromParent();
            } else if (!m.parent()) {
                // Back to its own group, so no group outgrows its first size.
                groupList[i % groupList.size()]->add(movers[i]);
            }
            pyrix::Component& lifted = *movers[(i + 13) % n];
            lifted.setPriority(lifted.priority() == 0 ? 1 : 0);
        }
        cursor = (cursor + 1) % n;
        root->tick(1.0 / 60);
    }

    std::shared_ptr<ChurnRoot> root;
    std::vector<std::shared_ptr<pyrix::PositionComponent>> groupList;
    std::vector<std::shared_ptr<Mover>> movers;
    int churnPerTick = 1;
    int cursor = 0;
};

} // namespace enginetest
