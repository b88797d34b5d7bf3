#pragma once

#include "common/widget/navigator.h"
#include "games/kit/setting_dialog/sv_bean.h"

#include <QObject>
#include <functional>
#include <memory>

class QWidget;

// What the settings dialog gives back once it closes: the shared record after
// "确认", or null when the dialog was closed from outside without an answer
// (the daily limit closes the top route). Every continuation handles null.
class SVSettingCompletion {
public:
    using Continuation = std::function<void(const std::shared_ptr<SVBean>& bean)>;

    // Runs `continuation` when the dialog closes (at once if it has), unless
    // `context` is gone by then.
    void then(QObject* context, Continuation continuation) const;
    bool isDone() const;
    // The shared record after a confirmation; null before and without one.
    std::shared_ptr<SVBean> result() const;

private:
    friend class SVSettingDialog;
    SVSettingCompletion() = default;
    explicit SVSettingCompletion(RouteCompletion route) : route_(std::move(route)), opened_(true) {}

    RouteCompletion route_;
    bool opened_ = false; // false: there was no navigator to open it in; done, with no result
};

// Asks which eye sees red, how the pictures blink and whether the fusion
// pictures are drawn for convergence or divergence. The answers go into one
// record shared by every game for the rest of the run and are preselected the
// next time; a group once answered stays answered.
// The groups asked for besides the glasses.
struct SVSettingGroups {
    bool flashMode = false;
    bool mode = false;
};

class SVSettingDialog {
public:
    using Groups = SVSettingGroups;

    // The shared record of the run (never stored).
    static std::shared_ptr<SVBean> bean() { return sharedSVBean(); }

    // Opens the modal dialog over the navigator that holds `context`; only its
    // "确认" closes it, once every group asked for has an answer.
    //   SVSettingDialog::show(this, true, {.mode = true}).then(this, [this](auto bean) { ... });
    static SVSettingCompletion show(QWidget* context, bool glasses, Groups groups = {});

    SVSettingDialog() = delete;
};
