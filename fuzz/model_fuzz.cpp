// Reads a model from the fuzzer's bytes, runs it for a while, writes it back and reads that again:
// nothing may crash, and what the writer gives must always read back as the same net.
#include <cstdint>
#include <cstdlib>

#include "net/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!quorla::fuzzing::check_model(std::string_view(reinterpret_cast<const char*>(data), size)))
        std::abort();
    return 0;
}
