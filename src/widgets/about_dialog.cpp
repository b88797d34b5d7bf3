/*
 * Builds the about card: a DialogContainer with a fixed heading and three centred lines, made by
 * line(), for the app name, the company and the version.
 */
#include "widgets/about_dialog.h"

#include "common/widget/common_widget.h"
#include "res/strings.h"
#include "widgets/dialog_container.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
QLabel* line(const QString& text, int pixelSize, bool bold, int topGap)
{
    QLabel* label = styledLabel(text, pixelSize, QColor(0x33, 0x33, 0x33), bold ? QFont::Bold : QFont::Normal);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedWidth(DialogContainer::kContentWidth);
    // The top margin is what spaces the lines apart, because the container's column layout has
    // zero spacing.
    label->setContentsMargins(0, topGap, 0, 0);
    return label;
}
} // namespace

IAboutDialog::IAboutDialog(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DialogContainer(
        QStringLiteral("关于软件"),
        {line(AppStrings::appName().value(), 20, true, 16), line(AppStrings::companyName(), 14, false, 8),
         line(QStringLiteral("版本 ") + AppStrings::version(), 12, false, 8)}));
}
