/*
 * Takes text messages from the page, runs the commands they hold and replies with the results.
 * `receive` checks and strips the key that `page_script` gave the page, then passes the rest to
 * `run`, or to `run_together` for a list. Names that begin with "plugin:" go to the bridge's own
 * small set, others to the application's commands. Event subscriptions are kept by listener name,
 * so that they can be ended one at a time or all at once when the page goes.
 */
#include "shell/bridge.hpp"

#include <mutex>

#include "base/random.hpp"

namespace korvi {
namespace {

// The suffix adds a closing zero, so the embedded text can be formatted as a C string.
constexpr char script[] = {
#embed "bridge.js" suffix(, 0)
};

Result<CommandCall> read_call(std::string_view text) {
  std::vector<RepeatedKey> repeated;
  auto message = parse_json(text, repeated);
  if (!message) return refuse(message.error());
  auto name = read_json<std::string>(json_member(*message, "name"));
  if (!name) return refuse(name.error());

  CommandCall call{.name = std::move(*name)};
  if (message->contains("arguments")) call.arguments.emplace(std::move(message->at("arguments")));
  // Refused when the command takes that argument, as a record read from text would be.
  for (const auto& [within, key] : repeated) {
    // An empty `within` means the repeat is at the top level, which spoils the whole call.
    if (within.empty()) return refuse(fmt::format("duplicate field `{}`", key));
    // Filed under the outermost argument: a key `b` repeated inside argument `a` is stored as `a`
    // with `b`. The first repeat found for an argument is the one kept.
    if (within.front() == "arguments") call.repeated.try_emplace(within.size() == 1 ? key : within[1], key);
  }
  return call;
}

}  // namespace

Bridge::Bridge(const Context& context, const Commands& commands, Events& events, Window& window, Deliver deliver)
    : context_(context),
      commands_(commands),
      events_(events),
      deliver_(std::move(deliver)),
      key_(fmt::format("{:016x}{:016x}", random_number(), random_number())),
      granted_(Executor(), *this, window) {
  granted_.main_thread("plugin:app|version", &Bridge::app_version);
  granted_.main_thread("plugin:event|listen", &Bridge::listen, "event", "listener");
  granted_.main_thread("plugin:event|unlisten", &Bridge::unlisten, "listener");
  granted_.main_thread("plugin:window|start_dragging", &Window::start_dragging);
}

// The key is a function parameter, so the script can use it without making it a global of the
// page.
std::string Bridge::page_script() const { return fmt::format("((key) => {{\n{}\n}})(\"{}\");", script, key_); }

void Bridge::receive(std::string_view message, Reply reply) {
  if (!bears_key(message)) return reply(refuse("Only Korvi's own panel may send commands."));
  const auto text = message.substr(key_.size());
  if (text.starts_with('[')) return run_together(text, std::move(reply));
  run(text, std::move(reply));
}

void Bridge::run_together(std::string_view text, Reply reply) {
  const auto parsed = parse_json(text);
  if (!parsed) return reply(refuse("That command couldn't be read: {}", parsed.error()));
  auto list = read_json<std::vector<std::string>>(*parsed);
  if (!list) return reply(refuse("That command couldn't be read: {}", list.error()));
  // With no command to run, no answer would ever arrive to send the reply.
  if (list->empty()) return reply("[]");

  struct Together {
    std::mutex lock;
    std::vector<Answer> answers;
    std::size_t left;
    Reply reply;
  };
  auto together = std::make_shared<Together>();
  together->answers.resize(list->size());
  together->left = list->size();
  together->reply = std::move(reply);
  for (std::size_t index = 0; index < list->size(); ++index) {
    // Answers may come in any order, so each is stored at its command's index. The last one to
    // arrive builds the reply, and the shared pointer keeps the state alive until then.
    run((*list)[index], [together, index](Answer answer) {
      std::unique_lock held(together->lock);
      together->answers[index] = std::move(answer);
      if (--together->left > 0) return;
      std::string outcomes = "[";
      for (const auto& each : together->answers) {
        if (outcomes.size() > 1) outcomes += ',';
        outcomes +=
            each ? fmt::format(R"({{"ok":{}}})", *each) : fmt::format(R"({{"error":{}}})", write_json(each.error()));
      }
      outcomes += ']';
      // The reply is outside code, so it is called without holding the lock.
      held.unlock();
      together->reply(std::move(outcomes));
    });
  }
}

void Bridge::run(std::string_view text, Reply reply) {
  auto call = read_call(text);
  if (!call) return reply(refuse("That command couldn't be read: {}", call.error()));

  if (call->name.starts_with("plugin:")) {
    // The handler gets a copy of `reply`, so it can still be used here when the name is unknown.
    if (!granted_.invoke_handler(*call, reply)) reply(refuse("Command {} not allowed by ACL", call->name));
  } else if (!commands_.invoke_handler(*call, reply)) {
    reply(refuse("Command {} not found", call->name));
  }
}

void Bridge::forget_page() {
  // The map is emptied before the subscriptions are ended.
  for (const auto& [listener, subscription] : std::exchange(listeners_, {})) events_.unlisten(subscription);
}

void Bridge::listen(const std::string& event, const std::string& listener) {
  // A name used again replaces its subscription; without this the old one would be overwritten and
  // could no longer be ended.
  unlisten(listener);
  listeners_[listener] = events_.listen(event, std::bind_front(deliver_, listener));
}

void Bridge::unlisten(const std::string& listener) {
  // An unknown name gives an empty node, so nothing happens.
  if (const auto entry = listeners_.extract(listener)) events_.unlisten(entry.mapped());
}

}  // namespace korvi
