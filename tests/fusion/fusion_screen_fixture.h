#pragma once

// The screen window of the test kit, answering the fusion screens' settings:
// they ask for the glasses and the mode.

#include "support/screen_window.h"

namespace fusiontest {

using kittest::hasLabel;

struct Root : kittest::ScreenRoot {
    void answerSettings()
    {
        AlertCard* dialog = settings();
        kittest::clickCentreOf(dialog->findChild<RadioRow*>(QStringLiteral("GlassesType.redBlue")));
        kittest::clickCentreOf(dialog->findChild<RadioRow*>(QStringLiteral("Mode.close")));
        kittest::clickCentreOf(dialog->actionButtons().at(0));
    }
};

} // namespace fusiontest
