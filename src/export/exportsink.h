// Where the bytes of an export go, and the text output that every writer of one export shares.
#pragma once

#include <string>
#include <string_view>

namespace quorla {

/// Takes the bytes of an export in pieces. A sink that cannot take more (a full disk, a printer that
/// went off line) answers false, and the export stops there.
class ExportSink {
  public:
    virtual ~ExportSink() = default;
    [[nodiscard]] virtual bool write(std::string_view bytes) = 0;
};

/// A sink that keeps everything in memory.
class StringSink final : public ExportSink {
  public:
    [[nodiscard]] bool write(std::string_view bytes) override {
        text.append(bytes);
        return true;
    }
    std::string text;  ///< everything written so far
};

/// Text of one output: lines end with CR LF. Bytes are collected and handed to the sink in blocks; after
/// the first refusal nothing more is handed on, and `failed` says so.
class ExportText {
  public:
    explicit ExportText(ExportSink& sink) : sink_(sink) {}
    ExportText(const ExportText&) = delete;
    ExportText& operator=(const ExportText&) = delete;

    void put(std::string_view s);
    void put(char c) { put(std::string_view(&c, 1)); }
    void eol() { put("\r\n"); }
    void line(std::string_view s) {
        put(s);
        eol();
    }
    /// Hands the rest to the sink; true when every byte was taken.
    [[nodiscard]] bool finish();
    bool failed() const { return failed_; }

  private:
    void hand_over();

    ExportSink& sink_;
    std::string pending_;
    bool failed_ = false;
};

}  // namespace quorla
