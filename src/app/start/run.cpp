#include "app/start/run.hpp"

#include <pthread.h>

#include <csignal>
#include <thread>

#include "app/build_context.hpp"
#include "app/command_table.hpp"
#include "app/host_commands.hpp"
#include "app/tray_controller.hpp"
#include "base/log.hpp"
#include "base/process.hpp"
#include "local_apps/chat_places.hpp"
#include "shell/gtk/indicator.hpp"
#include "shell/gtk/main_loop.hpp"
#include "shell/gtk/panel_window.hpp"
#include "shell/gtk/portal_dialog.hpp"
#include "shell/gtk/single_instance.hpp"
#include "worker/commands.hpp"
#include "worker/self_test.hpp"
#include "worker/supervision.hpp"

namespace korvi {
namespace {

constexpr int start_failed = 101;

// Nothing is taken down in order: other threads may still be using it, and the system frees it all.
[[noreturn]] void end_process(int status) { std::_Exit(status); }

[[noreturn]] void fail_to_build(const std::string& error) {
  log_line("error while building Korvi: {}", error);
  end_process(start_failed);
}

// Before any other thread exists.
void prepare_process() {
  ::setenv("NODE_USE_SYSTEM_CA", "1", /*replace=*/0);
  gtk::MainLoop::tune_processes();
  // Writing to a child that has gone must fail, not end the program.
  std::signal(SIGPIPE, SIG_IGN);
}

// On a stack of known size, whatever limit the person's shell has set.
Result<Context> build_context_apart() {
  Result<Context> context;
  const auto build = [](void* out) -> void* {
    *static_cast<Result<Context>*>(out) = build_context(embedded_panel_files());
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 8U << 20U);
  pthread_t thread{};
  const int error = pthread_create(&thread, &attributes, build, &context);
  pthread_attr_destroy(&attributes);
  if (error != 0) return refuse("unable to create thread with 8MiB stack");
  pthread_join(thread, nullptr);
  return context;
}

// Where the report goes: the file that the person named, or one in the temporary folder.
struct ReportPath {
  fs::path path;
  bool is_shared = false;
};

ReportPath report_path(const Arguments& arguments, Arguments::const_iterator word) {
  if (++word != arguments.end()) return {*word};
  const auto folder = environment_text("TMPDIR").value_or("");
  return {fs::path(folder.empty() ? "/tmp" : folder) / "korvi-self-test.json", true};
}

// False, with a line that says why, when the report is not written.
bool write_report(const ReportPath& report, std::string_view content) {
  const auto path = report.path.string();
  if (!report.is_shared) {
    const auto written = write_file(report.path, content);
    if (!written) log_line("could not write the self-test report {}: {}", path, written.error().message());
    return written.has_value();
  }
  // Anybody can leave a link under this name, to have us overwrite what it points to. One that is not ours to
  // remove stays where it is, and is not followed.
  (void)remove_file(report.path);
  const auto created = create_file(report.path, content);
  if (!created && created.error() == std::errc::file_exists)
    log_line("the self-test report was not written: {} is already there, and could not be removed", path);
  else if (!created) log_line("could not write the self-test report {}: {}", path, created.error().message());
  return created.has_value();
}

[[noreturn]] void run_self_test_mode(const Installation& installation, const ReportPath& destination) {
  asio::io_context loop;
  SystemClock clock;
  const auto report = run_to_end(loop, run_self_test(clock, installation.resources));
  if (!write_report(destination, pretty_json(report.details) + '\n')) end_process(2);
  end_process(report.passed ? 0 : 1);
}

void setup_app(AppState& state) {
  state.tasks.spawn(state.approver.serve_approvals());
  state.tasks.spawn(watch_audit_log(state.clock, state.events));
  state.tasks.spawn(chat_places_loop(state.worker, [&] { return state.scanner.scan_blocking(); }));
  apply_login_item_default(state.login_item);
  state.window.scale_main_window();
  state.tasks.spawn(state.updater.update_loop());
  state.tasks.spawn(start_worker_task(state.worker));
}

Task<> end_children(AppState& state) {
  state.zenity_dialog.close_all();
  state.ai_tools.abort_ai_signin();
  co_await shut_down_worker(state.worker);
  co_await state.sign_in.shut_down();
  co_await state.model_pulls.shut_down();
  co_await state.quick_asks.shut_down();
}

// The loop is running and has nothing to draw, so loading the tray's library holds up no frame.
void on_run_event(TrayController& tray) { tray.build_tray(); }

void start_again(AppState& state, const Arguments& arguments) {
  const auto kept = without_links(arguments);
  const auto command = build_command(state.installation.program, Arguments(std::next(kept.begin()), kept.end()));
  if (const auto child = Child::start(state.tasks.executor(), command); !child)
    log_line("could not start again: {}", child.error().message());
}

[[noreturn]] void run_desktop(const Context& context, const Installation& installation, const Arguments& arguments,
                              UpdateSourceFrom updates_from) {
  gtk::SingleInstance instance(context.identifier);
  const auto role = instance.claim(arguments);
  if (!role) fail_to_build(role.error());
  if (role == gtk::SingleInstance::Role::handed_over) end_process(0);
  if (const auto prepared = gtk::MainLoop::prepare(context); !prepared) fail_to_build(prepared.error());

  gtk::MainLoop loop;
  gtk::PanelWindow panel(context);
  gtk::PortalDialog portal_dialog(loop);
  AppState state{context, installation, loop, panel.get_main_window(), portal_dialog, updates_from};
  const auto commands = make_command_table(state);
  panel.load(*commands, state.events, loop, std::bind_front(&WindowController::on_window_event, &state.window));

  // Before any task can publish a status.
  gtk::Indicator indicator{std::string(context.identifier)};
  TrayController tray(indicator, loop, state.events, state.window);

  const auto keep_running = asio::make_work_guard(state.tasks.loop());
  std::thread task_thread([&] { state.tasks.loop().run(); });
  setup_app(state);
  state.desktop_window.show();

  Links links(state.window, state.events, state.clock, [&](const ConnectLink& link) {
    state.tasks.spawn(describe_link_app(state.worker, {link.url, link.nonce, link.want, link.theme}));
  });
  links.on_first_launch(arguments);
  instance.on_launch(std::bind_front(&Links::on_second_instance, &links));

  loop.post([&] { on_run_event(tray); });
  const auto ending = loop.run();
  state.tasks.loop().stop();
  task_thread.join();
  run_to_end(state.tasks.loop(), end_children(state));
  instance.release();
  if (ending == Ending::restart) start_again(state, arguments);
  end_process(0);
}

}  // namespace

void run(const Arguments& arguments, UpdateSourceFrom updates_from) {
  prepare_process();
  const auto context = build_context_apart();
  if (!context) {
    log_line("creating the generated context failed: {}", context.error());
    end_process(start_failed);
  }
  const auto installation = find_installation();
  if (const auto word = std::ranges::find(arguments, "--self-test"); word != arguments.end())
    run_self_test_mode(installation, report_path(arguments, word));
  run_desktop(*context, installation, arguments, updates_from);
}

}  // namespace korvi
