#pragma once

#include <string>
#include <string_view>

namespace tarnholt {

// A constant text of the catalogue: usable in constant expressions (so lengths can be
// checked at compile time) and handed out as std::string or std::string_view.
class RecordText {
public:
    constexpr RecordText(const char *text) : m_text(text) {}

    constexpr std::string_view view() const { return m_text; }
    constexpr std::size_t size() const { return m_text.size(); }
    constexpr bool empty() const { return m_text.empty(); }

    constexpr operator std::string_view() const { return m_text; }
    operator std::string() const { return std::string(m_text); }

    friend constexpr bool operator==(RecordText a, std::string_view b) { return a.m_text == b; }

private:
    std::string_view m_text;
};

} // namespace tarnholt
