// Keeps the worker informed of which app holds which live chat, through "chat-places.json".
#pragma once

#include "local_apps/local_app.hpp"
#include "worker/worker.hpp"

namespace korvi {

// Blocks. Gives the text of the file's "apps", which alone decides whether the worker has to hear of it.
SystemResult<std::string> write_chat_places(std::vector<LocalApp> apps, std::chrono::system_clock::time_point now);

// Never ends. `scan` is called on the blocking pool.
Task<> chat_places_loop(Worker& worker, std::function<std::vector<LocalApp>()> scan);

}  // namespace korvi
