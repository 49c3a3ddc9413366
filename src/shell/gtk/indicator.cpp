/*
 * Puts an item with a menu and an icon into the desktop's tray. `show` finds the library's
 * functions, writes the icon to a file and only then makes the parts that the other methods use,
 * so they need a `show` that succeeded. A click goes from the GTK item through the table of ids to
 * the handler, and `set_text` searches the same table the other way.
 */
#include "shell/gtk/indicator.hpp"

#include <dlfcn.h>
#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "base/files.hpp"
#include "shell/gtk/glib.hpp"

namespace korvi::gtk {
namespace {

constexpr int category_application_status = 0;
constexpr int status_active = 1;

struct Library {
  GObject* (*create)(const char* id, const char* icon, int category) = nullptr;
  void (*set_menu)(GObject* indicator, GtkMenu* menu) = nullptr;
  void (*set_status)(GObject* indicator, int status) = nullptr;
  void (*set_icon)(GObject* indicator, const char* icon, const char* description) = nullptr;
};

template <class Function>
bool find_function(void* handle, const char* name, Function*& function) {
  function = reinterpret_cast<Function*>(::dlsym(handle, name));
  return function != nullptr;
}

// It is never unloaded: the types that it registers last as long as the process.
Result<Library> load_library() {
  std::string failures;
  for (const char* name : {"libayatana-appindicator3.so.1", "libappindicator3.so.1"}) {
    // Starts empty for each name, so the functions of two libraries never mix.
    Library library;
    void* handle = ::dlopen(name, RTLD_LAZY | RTLD_LOCAL);
    // Stops at the first thing missing, so `dlerror` below tells about that one.
    if (handle != nullptr && find_function(handle, "app_indicator_new", library.create) &&
        find_function(handle, "app_indicator_set_menu", library.set_menu) &&
        find_function(handle, "app_indicator_set_status", library.set_status) &&
        find_function(handle, "app_indicator_set_icon_full", library.set_icon))
      return library;
    const char* failure = ::dlerror();
    failures += fmt::format("{}{}", failures.empty() ? "" : "; ", failure != nullptr ? failure : name);
  }
  return refuse(failures);
}

// One that is already there must be the person's alone, in case its parent is shared.
bool make_private_folder(const fs::path& folder) {
  struct stat found{};
  // The first call accepts a folder that exists and leaves its mode as it is, so the rest looks at
  // what is there: 0700 passes, 0750 does not. `lstat` does not follow a link, so a link to a
  // folder fails too.
  return g_mkdir_with_parents(folder.c_str(), S_IRWXU) == 0 && ::lstat(folder.c_str(), &found) == 0 &&
         S_ISDIR(found.st_mode) && found.st_uid == ::geteuid() && (found.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// The desktop reads the picture from a file. Every run writes the same names, so nothing piles up.
Result<fs::path> save_icon(const std::string& identifier, const TrayIcon& icon) {
  // The cache folder is tried when any step in the runtime folder fails. An icon named `idle` for
  // the identifier `x` becomes `x.tray/idle.png`.
  for (const char* parent : {g_get_user_runtime_dir(), g_get_user_cache_dir()}) {
    const auto folder = fs::path(parent) / (identifier + ".tray");
    auto file = folder / fmt::format("{}.png", icon.name);
    if (folder.is_absolute() && make_private_folder(folder) && write_file(file, icon.png)) return file;
  }
  return refuse("there is no private folder to keep its icon in");
}

}  // namespace

struct Indicator::Parts {
  void on_activate(GtkWidget* item) { on_menu(ids.at(item)); }

  Library library;
  MenuHandler on_menu;
  // Sinking the floating reference makes this the menu's owner, which the one release at the end
  // matches.
  Owned<GtkWidget> menu{GTK_WIDGET(g_object_ref_sink(gtk_menu_new()))};
  std::map<GtkWidget*, std::string> ids;
  // Declared last, so it is released before the menu that it shows.
  Owned<GObject> indicator;
};

Indicator::Indicator(std::string identifier) : identifier_(std::move(identifier)) {}

Indicator::~Indicator() = default;

Result<> Indicator::show(const std::vector<TrayEntry>& menu, const TrayIcon& icon, MenuHandler on_menu) {
  const auto library = load_library();
  if (!library) return refuse(library.error());
  const auto file = save_icon(identifier_, icon);
  if (!file) return refuse(file.error());

  // `insert` works on `parts_`, so this comes before the entries. A failure above leaves `parts_`
  // as it was.
  parts_ = std::make_unique<Parts>(*library, std::move(on_menu));
  for (int position = 0; const auto& entry : menu) insert(position++, entry);
  parts_->indicator.reset(library->create(identifier_.c_str(), file->c_str(), category_application_status));
  library->set_menu(parts_->indicator.get(), GTK_MENU(parts_->menu.get()));
  library->set_status(parts_->indicator.get(), status_active);
  return {};
}

// Every item with this id changes; an unknown id changes nothing.
void Indicator::set_text(const std::string& id, const std::string& text) {
  for (const auto& [item, item_id] : parts_->ids)
    if (item_id == id) gtk_menu_item_set_label(GTK_MENU_ITEM(item), text.c_str());
}

void Indicator::insert(int position, const TrayEntry& entry) {
  using enum TrayEntry::Kind;
  auto* item =
      entry.kind == separator ? gtk_separator_menu_item_new() : gtk_menu_item_new_with_label(entry.text.c_str());
  if (entry.kind == label) gtk_widget_set_sensitive(item, FALSE);
  if (entry.kind == action) connect<&Parts::on_activate>(item, "activate", parts_.get());
  // The menu owns the item. The table holds only its address, which `on_activate` looks up with
  // `at`, so an item missing here would throw.
  parts_->ids.emplace(item, entry.id);
  gtk_widget_show(item);
  gtk_menu_shell_insert(GTK_MENU_SHELL(parts_->menu.get()), item, position);
}

Result<> Indicator::set_icon(const TrayIcon& icon) {
  const auto file = save_icon(identifier_, icon);
  if (!file) return refuse(file.error());
  parts_->library.set_icon(parts_->indicator.get(), file->c_str(), "");
  return {};
}

}  // namespace korvi::gtk
