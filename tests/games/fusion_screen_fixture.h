#pragma once

// The screen window of screen_root.h, answering the fusion screens' settings:
// they ask for the glasses and the mode.

#include "screen_root.h"

namespace fusiontest {

using screentest::hasLabel;

struct Root : screentest::Root {
    void answerSettings()
    {
        AlertCard* dialog = settings();
        kittest::clickCentreOf(dialog->findChild<RadioRow*>(QStringLiteral("GlassesType.redBlue")));
        kittest::clickCentreOf(dialog->findChild<RadioRow*>(QStringLiteral("Mode.close")));
        kittest::clickCentreOf(dialog->actionButtons().at(0));
    }
};

} // namespace fusiontest
