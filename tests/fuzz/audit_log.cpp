// A whole audit.log counted, then counted again after more was added to it. A long first line puts the end of the
// counter's first block somewhere inside the fuzzer's lines.
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "audit/count.hpp"
#include "fuzz/fuzz.hpp"

namespace {

bool append(int file, std::string_view text) {
  while (!text.empty()) {
    const auto written = ::write(file, text.data(), text.size());
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

KORVI_FUZZ_TARGET {
  using namespace korvi;
  const auto text = fuzz::text_of(data, size);
  Descriptor file(::memfd_create("audit.log", MFD_CLOEXEC));
  if (!file || size == 0) return 0;
  constexpr std::size_t block = 65'536;
  std::string log(block - 1 - size % 4'096, 'x');
  log += '\n';
  for (int copies = 0; copies < 3; ++copies) log += text;
  if (!append(file.get(), log)) return 0;
  LogCounter counter;
  const auto first = counter.count(Descriptor(::dup(file.get())));
  if (!append(file.get(), text)) return 0;
  const auto second = counter.count(Descriptor(::dup(file.get())));
  // Counting only what was added must come to what counting it all again does.
  const auto afresh = LogCounter().count(Descriptor(::dup(file.get())));
  if (!first || !second || !afresh) return 0;
  if (second->total < first->total || second->total != afresh->total || second->last_by_app != afresh->last_by_app)
    __builtin_trap();
  return 0;
}
