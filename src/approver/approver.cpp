#include "approver/approver.hpp"

#include <sys/socket.h>

#include "approver/socket.hpp"
#include "base/log.hpp"

namespace korvi {
namespace {

constexpr auto approval_event = "korvi://approval";

// Far beyond any real request. Without a bound, a line that never ends would use up the machine's memory.
constexpr std::size_t longest_line = 32 << 20;

struct Arrival {
  std::string id;
  bool is_pick = false;
  std::string payload;
};

std::optional<Arrival> read_arrival(std::string_view line) {
  const auto request = read_approval_request(line);
  if (!request) return std::nullopt;
  return Arrival{request->approval_id, request->kind == "pick", write_json(*request)};
}

}  // namespace

Approver::Approver(Tasks& tasks, Clock& clock, Events& events, MainWindow& window, FolderChooser& chooser,
                   const Notices& notices)
    : tasks_(tasks), clock_(clock), events_(events), window_(window), chooser_(chooser), notices_(notices) {
  // A panel that was still loading, or has been reloaded, must learn of what waits. It ignores an id that it holds.
  events.on_every_listen(approval_event, [this] {
    asio::post(tasks_.executor(), [this] {
      for (const auto* pending : pending_) events_.emit_text(approval_event, pending->payload);
    });
  });
}

Task<> Approver::serve_approvals() {
  const auto path = approval_socket_path();
  auto socket = listen_privately(path);
  if (!socket) co_return log_line("could not open the approval socket: {}", socket.error().message());
  log_line("approvals: {}", path.string());

  Pipe listener(tasks_.executor(), socket->release());
  while (true) {
    const int connection = ::accept4(listener.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) tasks_.spawn(handle_approval_connection(Pipe(tasks_.executor(), connection)));
    else if (errno == EAGAIN) co_await listener.async_wait(Pipe::wait_read, asio::use_awaitable);
    else co_await clock_.sleep(100ms);  // out of descriptors, say: trying again at once would only spin
  }
}

void Approver::answer_approval(const std::string& approval_id, const std::string& decision,
                               std::optional<bool> remember, std::optional<bool> folder) {
  auto* pending = find(approval_id);
  if (pending == nullptr || pending->answered.is_open()) return;
  pending->answer = {.allowed = decision == "allow", .remember = remember == true, .folder = folder == true};
  pending->answered.open();
}

Approver::PendingApproval* Approver::find(const std::string& id) const {
  const auto found = std::ranges::find(pending_, id, &PendingApproval::id);
  return found == pending_.end() ? nullptr : *found;
}

Task<> Approver::handle_approval_connection(Pipe connection) {
  LineReader peer(std::move(connection), longest_line);
  const auto line = co_await peer.next();
  if (!line) co_return;
  const auto read = [&] { return read_arrival(*line); };
  // A huge line must not hold up the others, while usual ones keep their order.
  auto arrival = line->size() > 65'536 ? co_await tasks_.blocking(read) : read();
  if (!arrival) co_return;

  ApprovalReply reply;
  if (arrival->is_pick) {
    reply = pick_reply(arrival->id, co_await chooser_.choose_folder());
  } else if (find(arrival->id) != nullptr) {
    // The person is looking at the first request: their answer must not go to another.
    reply = repeated_reply(arrival->id);
  } else {
    PendingApproval pending{arrival->id, std::move(arrival->payload), Latch(tasks_.executor())};
    const auto answer = co_await ask_person(pending, peer);
    if (!answer) co_return;
    reply = answered_reply(arrival->id, *answer);
  }
  (void)co_await write_all(peer.pipe(), std::move(reply));
}

// Nothing when the worker withdraws the request, by hanging up or by writing again.
Task<std::optional<ApprovalAnswer>> Approver::ask_person(PendingApproval& pending, LineReader& peer) {
  using namespace asio::experimental::awaitable_operators;
  pending_.push_back(&pending);
  events_.emit_text(approval_event, pending.payload);
  if (notices_.notice_permission == NoticePermission::granted) tasks_.spawn(remind_pending_approval(pending.id));
  else window_.show_main_window();

  const auto first = co_await (pending.answered.wait() || peer.next());
  std::erase(pending_, &pending);
  events_.emit("korvi://approval-gone", pending.id);
  if (first.index() != 0) co_return std::nullopt;
  co_return pending.answer;
}

Task<> Approver::remind_pending_approval(std::string id) {
  co_await clock_.sleep(30s);
  if (find(id) != nullptr) window_.show_main_window();
}

}  // namespace korvi
