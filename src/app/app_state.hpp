// Everything that lives as long as the program. A handler names the pieces it needs, never the whole.
#pragma once

#include "ai_tools/ai_tools.hpp"
#include "app/window_controller.hpp"
#include "approver/approver.hpp"
#include "ask/quick_ask.hpp"
#include "audit/activity.hpp"
#include "base/clock.hpp"
#include "base/environment.hpp"
#include "local_apps/scan.hpp"
#include "models/hub.hpp"
#include "models/pull.hpp"
#include "notify/notices.hpp"
#include "policy/editor.hpp"
#include "shell/context.hpp"
#include "shell/desktop_chooser.hpp"
#include "shell/installation.hpp"
#include "shell/login_item.hpp"
#include "shell/zenity_dialog.hpp"
#include "update/updater.hpp"
#include "websession/sign_in.hpp"

namespace korvi {

// Members are built in the order they are declared and destroyed in reverse, so each must stay
// below the ones that its initializer names: `worker` below `runner`, `events`, `clock` and
// `tasks`. The references at the top belong to the caller and must outlive this object.
struct AppState {
  const Context& context;
  const Installation& installation;
  EventLoop& loop;
  Window& desktop_window;
  FileDialog& portal_dialog;
  UpdateSourceFrom update_source_from;

  // First of the owned members, so it is destroyed last, after those that were handed it.
  Tasks tasks;
  SystemClock clock;
  Events events;
  WindowController window{desktop_window, loop, events};
  ZenityDialog zenity_dialog;
  DesktopChooser chooser{desktop_window, loop, portal_dialog, zenity_dialog};
  // The same object as `chooser` under its narrower type, for those who need no more than that.
  FolderChooser& folder_chooser = chooser;
  LoginItem login_item{context.product_name, installation.program};
  Notices notices;
  WorkerRunner runner{installation.resources};
  Worker worker{runner, events, clock, tasks};
  PolicyEditor policy_editor{worker, folder_chooser};
  AiTools ai_tools{worker, context.deployment.install_scripts};
  SignIn sign_in{worker, window};
  QuickAsks quick_asks{runner, events, clock, tasks};
  // The variable is read once, while this object is built, so a later change to it has no effect.
  ModelHub model_hub = hub_with_mirror(context.deployment.model_hub, environment_text("HF_ENDPOINT"));
  ModelPulls model_pulls{worker};
  Approver approver{tasks, clock, events, window, folder_chooser, notices};
  AuditLog audit_log{tasks};
  LocalAppScanner scanner{tasks};
  Updater updater{update_source(context, update_source_from), context.version, installation, events, clock};
};

}  // namespace korvi
