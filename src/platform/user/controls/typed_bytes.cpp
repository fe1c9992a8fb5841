/*
 * Gathers a UTF-8 lead byte and its continuation bytes in pending_ until expected_ bytes have
 * come, then hands them out together. When a lead byte is followed by a byte that is no
 * continuation, the unfinished part is flushed as it stands before that byte is handled.
 */
#include "platform/user/controls/typed_bytes.h"

#include <utility>

namespace user::controls {

namespace {

// How long a UTF-8 sequence begun by `lead` is, or 0 when it begins none.
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string TypedBytes::flush() {
    expected_ = 0;
    return std::exchange(pending_, {});
}

std::string TypedBytes::take(unsigned char byte) {
    std::string out;
    if (!pending_.empty() && !isContinuation(byte)) out = flush();
    if (pending_.empty()) {
        expected_ = sequenceLength(byte);
        // ASCII, a stray continuation or any other non-lead byte goes straight out.
        if (expected_ == 0) return out + static_cast<char>(byte);
        pending_ = static_cast<char>(byte);
        return out;
    }
    pending_ += static_cast<char>(byte);
    if (pending_.size() < expected_) return out;
    return out + flush();
}

}  // namespace user::controls
