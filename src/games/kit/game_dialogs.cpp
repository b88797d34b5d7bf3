/*
 * Builds instruction widgets and carries notice requests inside status texts. A game sends
 * noticeRequest's text as a status; showRequestedNotice strips the "showDialog:" prefix and opens
 * an alert. For any other status it returns false, so the caller can handle that status itself.
 * The content widgets are created without a parent, so whoever places them takes ownership.
 */
#include "games/kit/game_dialogs.h"

#include "games/kit/alert_card.h"
#include "games/kit/game_screen_frame.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kNoticePrefix = QStringLiteral("showDialog:");

} // namespace

QWidget* glassesInstructionsContent(const QStringList& lines, int bottomSpacing)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(screenTextLabel(QStringLiteral("训练前，请配戴好红蓝眼镜"), 16, true));
    column->addSpacing(8);
    for (const QString& line : lines)
        column->addWidget(screenTextLabel(line, 14, false));
    column->addSpacing(bottomSpacing);
    column->addStretch();
    return content;
}

QWidget* instructionLinesContent(const QStringList& lines, double lineHeight)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    bool first = true;
    for (const QString& line : lines) {
        // One label per drawn line, so that the gap between any two is the same.
        for (const QString& part : line.split(QLatin1Char('\n'))) {
            QLabel* label = screenTextLabel(part, 14, false);
            // The spacing is set once, from the first label's font height. Example: lineHeight 1.5
            // with a 20 px font gives 10 px gaps, and 1.0 gives none.
            if (first)
                column->setSpacing(qRound((lineHeight - 1.0) * label->fontMetrics().height()));
            first = false;
            column->addWidget(label);
        }
    }
    column->addStretch();
    return content;
}

QString noticeRequest(const QString& text) { return kNoticePrefix + text; }

std::optional<QString> requestedNotice(const QString& status)
{
    if (!status.startsWith(kNoticePrefix))
        return std::nullopt;
    // Example: "showDialog:Hi" yields "Hi". "showDialog:" alone is still a request, with an empty
    // text.
    return status.mid(kNoticePrefix.size());
}

bool showRequestedNotice(QWidget* context, const QString& status, std::function<void()> then)
{
    const std::optional<QString> text = requestedNotice(status);
    if (!text)
        return false;
    showAlert(context, QStringLiteral("提示"), screenTextLabel(*text, 14, false), QStringLiteral("确定"), std::move(then));
    return true;
}
