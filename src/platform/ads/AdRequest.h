#pragma once

namespace gf {

/// What an ad is loaded with. The default request asks for any ad: no targeting, keywords or
/// test settings. A network's adapter maps it onto its own request.
struct AdRequest {};

}  // namespace gf
