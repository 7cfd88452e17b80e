#pragma once

#include <string_view>

namespace tarnholt {

// The publisher's site: every page, link caption and report address is built on this host.
inline constexpr std::string_view kSiteHost = "www.orrelsoft.com";
inline constexpr std::string_view kSiteAddress = "http://www.orrelsoft.com/";
inline constexpr std::string_view kProgramPageAddress = "http://www.orrelsoft.com/tarnholt/";

} // namespace tarnholt
