/*
 * Opens the binocular settings card over a navigator and wraps the route's completion so callers
 * receive the shared record or null. The confirm button asks the view for the first unanswered
 * group and either toasts its message or closes the route with true.
 */
#include "games/kit/setting_dialog/sv_setting_dialog.h"

#include "common/extensions/string_ext.h"
#include "common/extensions/widget_ext.h"
#include "common/log.h"
#include "games/kit/alert_card.h"
#include "games/kit/setting_dialog/sv_setting_view.h"

#include <QPointer>

void SVSettingCompletion::then(QObject* context, Continuation continuation) const
{
    // Never opened: the continuation runs at once with null, but only when a context is given.
    if (!opened_) {
        if (context)
            continuation(nullptr);
        return;
    }
    route_.then(context, [continuation = std::move(continuation)](const RouteResult& result) {
        // Only a result that tests true, as the confirm button's true does, yields the record; a
        // route closed any other way yields null.
        continuation(result ? sharedSVBean() : nullptr);
    });
}

bool SVSettingCompletion::isDone() const { return !opened_ || route_.isDone(); }

std::shared_ptr<SVBean> SVSettingCompletion::result() const
{
    return opened_ && route_.result() ? sharedSVBean() : nullptr;
}

SVSettingCompletion SVSettingDialog::show(QWidget* context, bool glasses, Groups groups)
{
    if (!Navigator::ofOrRoot(context)) {
        // The shell's show would keep such a dialog pending for ever; the caller
        // hears "no result" instead.
        printWarning(QStringLiteral("The binocular settings dialog was asked for without a navigator"));
        return SVSettingCompletion();
    }
    auto* view = new SVSettingView(glasses, groups.flashMode, groups.mode);
    // The button needs the card it closes, which exists only after the button.
    auto card = std::make_shared<QPointer<QWidget>>();
    auto confirm = [card, view] {
        if (!*card)
            return;
        const QString missing = view->firstMissingAnswer();
        if (!missing.isEmpty()) {
            StringExt::toast(missing);
            return;
        }
        if (Navigator* navigator = Navigator::of(*card))
            navigator->closeRouteOf(*card, QVariant(true));
    };
    auto* dialog = new AlertCard(QStringLiteral("训练配置"), view, {{QStringLiteral("确认"), confirm}});
    dialog->setObjectName(QStringLiteral("SVSettingDialog"));
    *card = dialog;
    return SVSettingCompletion(WidgetOnTapExtensions::show(dialog, context));
}
