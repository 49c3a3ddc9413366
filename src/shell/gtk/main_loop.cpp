#include "shell/gtk/main_loop.hpp"

#include <glib-unix.h>
#include <gtk/gtk.h>

#include <malloc.h>

#include <csignal>

#include "base/environment.hpp"
#include "base/files.hpp"
#include "shell/gtk/glib.hpp"

namespace korvi::gtk {
namespace {

// WebKit also takes the page's colour scheme from the theme's name.
void keep_theme_light() {
  auto* settings = gtk_settings_get_default();
  char* raw_name = nullptr;
  g_object_get(settings, "gtk-theme-name", &raw_name, nullptr);
  const Text owned_name(raw_name);
  std::string name = raw_name != nullptr ? raw_name : "";
  for (const std::string_view ending : {"-dark", "-Dark", ":dark"}) {
    if (!name.ends_with(ending)) continue;
    name.resize(name.size() - ending.size());
    g_object_set(settings, "gtk-theme-name", name.c_str(), nullptr);
  }
  g_object_set(settings, "gtk-application-prefer-dark-theme", FALSE, nullptr);
}

}  // namespace

// A person's own choice stays, for each of these.
void MainLoop::tune_processes() {
  // The panel's scripts are short and mostly run once: the optimising compiler would only add its code and its output
  // to every web process (about 6 MiB on Home), and so would the baseline one (about 3 MiB on Home, for work that it
  // makes about a third quicker at most). Regular expressions are still compiled.
  ::setenv("JSC_useDFGJIT", "0", /*replace=*/0);
  ::setenv("JSC_useBaselineJIT", "0", /*replace=*/0);
  // Their heap holds a few megabytes, which one marker goes through in a few milliseconds; a helper thread a core
  // would only keep caches and stacks of its own (about 1.5 MiB on Home).
  ::setenv("JSC_numberOfGCMarkers", "1", /*replace=*/0);
  // Otherwise each of their threads that allocates gets a heap of its own, which keeps what it has freed (1 to 3 MiB
  // on Home).
  ::setenv("MALLOC_ARENA_MAX", "2", /*replace=*/0);
  // The C library's default thresholds, held: otherwise it raises them to the largest block freed so far, and the big
  // passing buffers of a start (the panel's files, served and read) stay in the heaps after they are freed (1.5 to
  // 2.5 MiB on Home, of this process and the web process).
  ::setenv("MALLOC_MMAP_THRESHOLD_", "131072", /*replace=*/0);
  ::setenv("MALLOC_TRIM_THRESHOLD_", "131072", /*replace=*/0);
  // This process read its own environment before these were set, so its heap is told the same.
  if (environment_text("MALLOC_ARENA_MAX") == "2") ::mallopt(M_ARENA_MAX, 2);
  if (environment_text("MALLOC_MMAP_THRESHOLD_") == "131072") ::mallopt(M_MMAP_THRESHOLD, 131072);
  if (environment_text("MALLOC_TRIM_THRESHOLD_") == "131072") ::mallopt(M_TRIM_THRESHOLD, 131072);
  // Mesa keeps the shaders it has compiled under the home folder of the account's entry, and the web process's
  // sandbox lets it write only under HOME's cache folder: where the two differ, every start compiled the compositor's
  // shaders again, which in software holds the second frame back by a fifth of a second and Home's first by more.
  ::setenv("MESA_SHADER_CACHE_DIR", g_get_user_cache_dir(), /*replace=*/0);

  // Without a render node, Mesa draws in software, and Skia's caches for the GPU then fill the web process's own
  // memory (about 100 MiB more on the home page). Its CPU rasterizer draws the same without them. Two threads paint a
  // window this size in time, a sheet's first frame too; each further one holds buffers of its own while anything on
  // the page moves (about 5 MiB on the home page, whose live dot breathes).
  std::error_code error;
  for (fs::directory_iterator device("/dev/dri", error), end; !error && device != end; device.increment(error))
    if (device->path().filename().string().starts_with("renderD")) return;
  ::setenv("WEBKIT_SKIA_ENABLE_CPU_RENDERING", "1", /*replace=*/0);
  ::setenv("WEBKIT_SKIA_CPU_PAINTING_THREADS", "2", /*replace=*/0);
}

Result<> MainLoop::prepare(const Context& context) {
  g_set_prgname("korvi");
  g_set_application_name(std::string(context.product_name).c_str());
  if (!gtk_init_check(nullptr, nullptr)) return refuse("there is no display to open a window on");
  keep_theme_light();
  return {};
}

Ending MainLoop::run() {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP})
    g_unix_signal_add(signal, Callback<&MainLoop::on_signal>::call, this);
  gtk_main();
  return ending_;
}

void MainLoop::post(std::move_only_function<void()> work) {
  using Work = decltype(work);
  const auto run_once = [](void* data) {
    (*std::unique_ptr<Work>(static_cast<Work*>(data)))();
    return G_SOURCE_REMOVE;
  };
  // At idle priority, so that input and drawing come first.
  g_idle_add(run_once, std::make_unique<Work>(std::move(work)).release());
}

void MainLoop::end(Ending ending) {
  post([this, ending] {
    ending_ = ending;
    gtk_main_quit();
  });
}

int MainLoop::on_signal() {
  end(Ending::quit);
  return G_SOURCE_CONTINUE;
}

}  // namespace korvi::gtk
