// The binocular settings dialog in a real navigator, driven by real clicks.

#include "common/widget/toast_overlay.h"
#include "games/kit/alert_card.h"
#include "games/kit/setting_dialog/sv_setting_dialog.h"
#include "games/kit/setting_dialog/sv_setting_view.h"
#include "support/hang_guard.h"
#include "support/screen_window.h"

#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using kittest::clickCentreOf;

namespace {
// The root view's layers that the dialog needs: the navigator with a first
// page, and the loading overlay above it that shows the toasts.
struct Root : kittest::ScreenRoot {
    // 800 × 640 is tall enough that the dialog needs no scrolling; the low-window test resizes it.
    Root() : ScreenRoot({800, 640}) {}

    // Waiting for exposure ensures the later synthetic clicks reach widgets that are actually on
    // screen.
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // Looked up by object name on every call, so it returns null once the dialog has been removed;
    // the repeat-opening test waits for exactly that.
    AlertCard* dialog() const { return window.findChild<AlertCard*>(QStringLiteral("SVSettingDialog")); }
    // Row object names take the form "Type.value", for example "GlassesType.blueRed".
    RadioRow* row(const QString& name) const { return dialog()->findChild<RadioRow*>(name); }
    // The first action button is the confirm button ("确认").
    void confirm() const { clickCentreOf(dialog()->actionButtons().at(0)); }
    // Returns an empty string when no toast has been shown yet.
    QString lastToast() const
    {
        const QStringList shown = overlay->toasts()->shownTexts();
        return shown.isEmpty() ? QString() : shown.last();
    }
};
} // namespace

class TestSettingsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The dialog keeps its answers in one static bean that is shared across openings; resetting it
    // after each test stops one test's choices from preselecting rows in the next.
    void cleanup() { *SVSettingDialog::bean() = SVBean(); }

    // With true as the second argument the glasses group is shown, and the options add the groups
    // listed, here the mode group.
    void confirmAsksForTheGroupsInOrderAndKeepsTheOthers()
    {
        Root root;
        QVERIFY(root.show());
        std::optional<std::shared_ptr<SVBean>> answer;
        // The optional tells "callback not yet called" apart from "called with a null bean".
        SVSettingDialog::show(root.page, true, {.mode = true}).then(root.page, [&](auto bean) { answer = bean; });
        QVERIFY(root.dialog());
        QVERIFY(!root.row(QStringLiteral("FlashMode.together"))); // not asked for

        root.confirm();
        // Depth 2 means the dialog is still pushed over the page; an unanswered confirm only shows
        // a toast.
        QCOMPARE(root.lastToast(), QStringLiteral("请选择眼镜类型")); // glasses first, though mode is missing too
        QCOMPARE(root.navigator->depth(), 2);

        clickCentreOf(root.row(QStringLiteral("GlassesType.blueRed")));
        // A click writes into the shared bean at once, before any confirm.
        QCOMPARE(*SVSettingDialog::bean()->glasses, GlassesType(GlassesType::blueRed)); // stored at once
        QVERIFY(root.row(QStringLiteral("GlassesType.blueRed"))->isSelected());
        root.confirm();
        QCOMPARE(root.lastToast(), QStringLiteral("请选择集合或散开模式"));
        QVERIFY(!answer);

        clickCentreOf(root.row(QStringLiteral("Mode.close")));
        root.confirm();
        QVERIFY(answer);
        // The result is the static bean itself, not a copy.
        QCOMPARE(*answer, SVSettingDialog::bean());
        QCOMPARE(root.navigator->depth(), 1);
        // Groups that were not asked for stay unset.
        QVERIFY(!SVSettingDialog::bean()->flashMode);
    }

    void flashModeAloneAsksForItsOwnAnswer()
    {
        Root root;
        QVERIFY(root.show());
        SVSettingDialog::bean()->glasses = GlassesType::redBlue;
        SVSettingDialog::show(root.page, false, {.flashMode = true});
        auto* view = qobject_cast<SVSettingView*>(root.dialog()->content());
        QVERIFY(view);
        // A divider stands above "闪烁模式" even with no group before it.
        QVERIFY(!qobject_cast<QLabel*>(view->layout()->itemAt(0)->widget()));
        auto* caption = qobject_cast<QLabel*>(view->layout()->itemAt(1)->widget());
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("闪烁模式"));
        QVERIFY(!root.row(QStringLiteral("GlassesType.redBlue")));
        root.confirm();
        QCOMPARE(root.lastToast(), QStringLiteral("请选择闪烁方式"));
        clickCentreOf(root.row(QStringLiteral("FlashMode.alternate")));
        root.confirm();
        QCOMPARE(root.navigator->depth(), 1);
    }

    void secondOpeningShowsTheEarlierAnswersAndConfirmsAtOnce()
    {
        Root root;
        QVERIFY(root.show());
        SVSettingDialog::show(root.page, true, {.mode = true});
        clickCentreOf(root.row(QStringLiteral("GlassesType.blueRed")));
        clickCentreOf(root.row(QStringLiteral("Mode.open")));
        root.confirm();
        // The dialog may be removed after the confirm click returns, so the test polls until the
        // lookup finds nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!root.dialog(), kittest::kHangGuardMs);

        // Another game asks again, for more.
        const SVSettingCompletion again = SVSettingDialog::show(root.page, true, {.flashMode = true, .mode = true});
        // Rows open preselected from the answers the earlier opening stored in the shared bean.
        QVERIFY(root.row(QStringLiteral("GlassesType.blueRed"))->isSelected());
        QVERIFY(!root.row(QStringLiteral("GlassesType.redBlue"))->isSelected());
        QVERIFY(root.row(QStringLiteral("Mode.open"))->isSelected());
        QVERIFY(!root.row(QStringLiteral("FlashMode.together"))->isSelected());
        QVERIFY(!root.row(QStringLiteral("FlashMode.alternate"))->isSelected());
        clickCentreOf(root.row(QStringLiteral("FlashMode.together")));
        root.confirm();
        QVERIFY(again.isDone());
        QCOMPARE(again.result(), SVSettingDialog::bean());

        // A third time, everything answered: "确认" returns at once.
        const SVSettingCompletion third = SVSettingDialog::show(root.page, true, {.flashMode = true, .mode = true});
        // Every group already has an answer, so a single confirm completes the dialog.
        root.confirm();
        QVERIFY(third.isDone());
        QCOMPARE(*third.result()->flashMode, FlashMode(FlashMode::together));
    }

    void closedFromOutsideCompletesWithNoResult()
    {
        Root root;
        QVERIFY(root.show());
        SVSettingDialog::bean()->glasses = GlassesType::redBlue;
        int calls = 0;
        std::shared_ptr<SVBean> answer = std::make_shared<SVBean>();
        // No options, so only the glasses group is asked, and it is already answered.
        const SVSettingCompletion completion = SVSettingDialog::show(root.page, true);
        completion.then(root.page, [&](auto bean) {
            ++calls;
            answer = bean;
        });
        // Closing the route from outside must still complete the dialog, once, with a null result.
        QVERIFY(root.navigator->closeTopRoute()); // what the daily limit does
        QCOMPARE(calls, 1);
        QVERIFY(!answer);
        QVERIFY(completion.isDone());
        QVERIFY(!completion.result());
        QCOMPARE(*SVSettingDialog::bean()->glasses, GlassesType(GlassesType::redBlue)); // the answers stay
    }

    // At a height of 360 the content must scroll while the dialog stays inside the window and its
    // confirm button stays visible.
    void dialogInALowWindowScrollsAndKeepsItsButton()
    {
        Root root;
        root.window.resize(800, 360);
        root.navigator->setGeometry(0, 0, 800, 360);
        QVERIFY(root.show());
        SVSettingDialog::show(root.page, true, {.flashMode = true, .mode = true});
        AlertCard* dialog = root.dialog();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), kittest::kHangGuardMs);
        QVERIFY(QRect(0, 0, 800, 360).contains(QRect(dialog->mapTo(&root.window, QPoint(0, 0)), dialog->size())));
        QVERIFY(dialog->scrollArea()->verticalScrollBar()->maximum() > 0);
        QVERIFY(dialog->actionButtons().at(0)->isVisible());
    }

    void withoutANavigatorTheCallerHearsNoResult()
    {
        QWidget alone;
        int calls = 0;
        const SVSettingCompletion completion = SVSettingDialog::show(&alone, true);
        // The sum tells the two outcomes apart: 1 means the callback ran with null, 10 would mean
        // a bean arrived. The completion is already done before then() is attached, and the
        // callback still runs.
        completion.then(&alone, [&](auto bean) { calls += bean ? 10 : 1; });
        QCOMPARE(calls, 1);
        QVERIFY(completion.isDone());
    }
};

QTEST_MAIN(TestSettingsDialog)
#include "test_settings_dialog.moc"
