/*
 * Builds the folder and the environment in the constructor, before a derived fixture's members or
 * a test body need them, and deletes the folder in the destructor, ignoring failures.
 */
#include "support/sandbox.hpp"

#include <csignal>

namespace korvi {

Sandbox::Sandbox() {
  std::string pattern = "/tmp/korvi-test-XXXXXX";
  root = ::mkdtemp(pattern.data());
  home = root / "home";
  korvi_home = root / "korvi";
  fs::create_directory(home);
  fs::create_directory(root / "bin");
  ::clearenv();
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("KORVI_HOME", korvi_home.c_str(), 1);
  ::setenv("PATH", (root / "bin").c_str(), 1);
  std::signal(SIGPIPE, SIG_IGN);
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

bool Sandbox::run_until(const std::function<bool()>& condition) {
  const auto give_up = std::chrono::steady_clock::now() + 30s;
  // Without the guard an idle loop would count as finished, and the calls below would return at
  // once instead of waiting up to 5 ms.
  const auto busy = asio::make_work_guard(tasks.loop());
  // An earlier run may have left the loop stopped, in which state it runs nothing.
  tasks.loop().restart();
  while (!condition()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    tasks.loop().run_one_for(5ms);
  }
  return true;
}

fs::path Sandbox::install_script(const std::string& name, const std::string& body) const {
  auto path = root / "bin" / name;
  fs::remove(path);  // it may be a link to the system's own program, which a write would overwrite
  write_file(path, "#!/bin/sh\n" + body + "\n").value();
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

void Sandbox::install_system_program(const std::string& name) const {
  const auto usual = fs::path("/usr/bin") / name;
  fs::create_symlink(path_exists(usual) ? usual : fs::path("/bin") / name, root / "bin" / name);
}

}  // namespace korvi
