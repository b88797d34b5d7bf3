/*
 * Supplies display strings: one shared observable app name, a fixed company line, and a version
 * that has a default unless the build defines one.
 */
#include "res/strings.h"

#ifndef ZEVU_VERSION
#define ZEVU_VERSION "1.0"
#endif

namespace AppStrings {

ObservableString& appName()
{
    static ObservableString name(QStringLiteral("Lumtavi"));
    return name;
}

QString companyName() { return QStringLiteral("Korvexa"); }

QString version() { return QStringLiteral(ZEVU_VERSION); }

} // namespace AppStrings
