// The floor of `make bench`: a bare window on the program's own shell and bridge, whose page holds one line of text,
// and whose commands are a bare echo and an answer of a given length.
#include "shell/gtk/main_loop.hpp"
#include "shell/gtk/panel_window.hpp"

namespace korvi {

AssetTable embedded_panel_files();

namespace {

// The program's own policy, so that the page is served as its panel is.
constexpr std::string_view security_policy =
    "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; connect-src 'self' ipc:";

std::optional<std::string> echo(std::optional<std::string> text) { return text; }

// A text whose answer is as long as a given one: what the bridge alone costs for an answer of that size.
Result<std::string> answer(std::size_t bytes) {
  if (bytes < 2 || bytes > (1U << 20U)) return refuse("That isn't a length the floor answers.");
  return std::string(bytes - 2, 'x');
}

int run_floor() {
  gtk::MainLoop::tune_processes();
  const Context context{
      .product_name = "Korvi floor",
      .version = "0",
      .identifier = "app.korvi.bench-floor",
      .window = {.label = "main", .start_page = "index.html", .title = "Korvi floor", .size = {400, 740}},
      .security_policy = security_policy,
      .assets = embedded_panel_files(),
  };
  if (const auto prepared = gtk::MainLoop::prepare(context); !prepared) return 1;

  gtk::MainLoop loop;
  gtk::PanelWindow panel(context);
  Tasks tasks;
  Events events;
  CommandTable<> commands(tasks.executor());
  // On the task thread, as the program's `status` is.
  commands.task("echo", echo, "text");
  commands.task("answer", answer, "bytes");
  auto& window = panel.get_main_window();
  // Closing hides it, as it hides the program's.
  panel.load(commands, events, loop, [&window](WindowEvent event) {
    if (event == WindowEvent::close_requested) window.hide();
  });

  const auto keep_running = asio::make_work_guard(tasks.loop());
  std::thread task_thread([&] { tasks.loop().run(); });
  window.show();
  loop.run();
  tasks.loop().stop();
  task_thread.join();
  return 0;
}

}  // namespace
}  // namespace korvi

int main() { return korvi::run_floor(); }
