// Mouse events go through the window, hit-tested as real ones are.
#define QTEST_QPA_MOUSE_HANDLING
#include "common/widget/navigator.h"
#include "game_audio/audio_runtime_prompt.h"
#include "support/hang_guard.h"
#include "support/view_finder.h"
#include "widgets/audio_runtime_dialog.h"

#include <QtTest>

class TestAudioRuntimeDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonsRunTheirActionAndClose_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("installer");
        QTest::newRow("installed") << "我已安装" << "installed" << true;
        QTest::newRow("download") << "前往下载" << "download" << true;
        // In this row the download handler is removed, and the dialog is then expected to show no
        // 前往下载 button at all.
        QTest::newRow("installed, no installer to download") << "我已安装" << "installed" << false;
    }

    void buttonsRunTheirActionAndClose()
    {
        QFETCH(QString, button);
        QFETCH(QString, expected);
        QFETCH(bool, installer);
        // setPresenter({}) at the end of the test clears the presenter, so it does not carry over
        // into later rows.
        installAudioRuntimeDialog();
        Navigator navigator;
        navigator.resize(1280, 720);
        auto* page = new QWidget;
        navigator.push(page);
        navigator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&navigator));

        QString ran;
        AudioRuntimePrompt prompt{QStringLiteral("提示"), QStringLiteral("音效系统无法启动"), QStringLiteral("我已安装"),
                                  QStringLiteral("前往下载"), [&] { ran = "installed"; }, [&] { ran = "download"; }};
        if (!installer)
            prompt.onDownload = {};
        AudioRuntimePromptView::show(page, prompt);
        settleEvents();
        // The prompt opens as a dialog route above the page. Clicking a button must run its
        // handler and also pop the dialog, leaving depth 1.
        QCOMPARE(navigator.topKind(), Navigator::RouteKind::dialog);
        QCOMPARE(findButton(&navigator, QStringLiteral("前往下载")) != nullptr, installer);
        BLTextView* view = findButton(&navigator, button);
        QVERIFY(view);
        QTest::mouseClick(view, Qt::LeftButton, {}, view->rect().center());
        settleEvents();
        QCOMPARE(ran, expected);
        QTRY_COMPARE_WITH_TIMEOUT(navigator.depth(), 1, kittest::kHangGuardMs);
        AudioRuntimePromptView::setPresenter({});
    }
};

QTEST_MAIN(TestAudioRuntimeDialog)
#include "test_audio_runtime_dialog.moc"
