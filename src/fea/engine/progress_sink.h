#pragma once
// Where the engine reports its progress: the banner, the macro INSTRUCTION lines, the element
// and equation counters and the solver warnings. None of these lines go into the listing.

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

namespace kav::fea {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    /// Appends one line to the progress display.
    virtual void addLine(const std::string& line) = 0;
    /// False for a sink that forgets every line, so that nobody builds them in vain.
    virtual bool listening() const { return true; }
};

/// Keeps every line it is given, in order (for a list box that is filled after the run).
class ProgressLog : public ProgressSink {
public:
    void addLine(const std::string& line) override { m_lines.push_back(line); }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    std::vector<std::string> m_lines;
};

/// Forgets every line (for runs whose progress nobody watches).
class SilentProgress : public ProgressSink {
public:
    void addLine(const std::string&) override {}
    bool listening() const override { return false; }
};

/// A progress line made of a fixed text and a number ("+CURRENT ELEMENT NOS.     ===> 12"),
/// built in one reused buffer: these lines come by the hundred thousand.
class CounterLine {
public:
    CounterLine(ProgressSink& progress, std::string_view text)
        : m_progress(progress), m_line(text), m_textLength(text.size()) {}

    void report(long long number) {
        if (!m_progress.listening()) {
            return;
        }
        char digits[24];
        auto result = std::to_chars(digits, digits + sizeof digits, number);
        m_line.resize(m_textLength);
        m_line.append(digits, result.ptr);
        m_progress.addLine(m_line);
    }

private:
    ProgressSink& m_progress;
    std::string m_line;
    std::size_t m_textLength = 0;
};

} // namespace kav::fea
