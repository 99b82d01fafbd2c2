/*
 * Collects text until at least 64 KiB are pending, hands it to the sink in one write, and drops
 * everything after the first refusal.
 */
#include "export/exportsink.h"

namespace quorla {
namespace {
constexpr std::size_t block_size = 64 * 1024;
}

void ExportText::put(std::string_view s) {
    if (failed_) return;
    pending_.append(s);
    if (pending_.size() >= block_size) hand_over();
}

void ExportText::hand_over() {
    if (!failed_ && !pending_.empty() && !sink_.write(pending_)) failed_ = true;
    pending_.clear();
}

bool ExportText::finish() {
    hand_over();
    return !failed_;
}

}  // namespace quorla
