/*
 * Builds two modal alerts through showAlert: a training-instructions card with a bold 16-pixel
 * heading above caller-supplied 14-pixel lines, and a plain notice shown only for status strings
 * carrying the showDialog: prefix. Every label comes from one helper that sets a pixel font size
 * and word wrap.
 */
#include "widgets/game_dialogs.h"

#include "widgets/alert_card.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kNoticePrefix = QStringLiteral("showDialog:");

// The label is returned without a parent; in this file each one is handed to a layout or to
// showAlert.
QLabel* textLabel(const QString& text, int pixelSize, bool bold)
{
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

void showGlassesInstructions(QWidget* context, const QStringList& lines, std::function<void()> onStart)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(textLabel(QStringLiteral("训练前，请配戴好红蓝眼镜"), 16, true));
    column->addSpacing(8);
    for (const QString& line : lines)
        column->addWidget(textLabel(line, 14, false));
    // The stretch keeps the text at the top when the card gives the content more height than it
    // needs.
    column->addStretch();
    showAlert(context, QStringLiteral("训练说明"), content, QStringLiteral("开始训练"), std::move(onStart));
}

bool showRequestedNotice(QWidget* context, const QString& status, std::function<void()> then)
{
    // A false return leaves every other status to the caller. For example, "showDialog:Saved"
    // shows "Saved" and returns true.
    if (!status.startsWith(kNoticePrefix))
        return false;
    showAlert(context, QStringLiteral("提示"), textLabel(status.mid(kNoticePrefix.size()), 14, false),
              QStringLiteral("确定"), std::move(then));
    return true;
}
