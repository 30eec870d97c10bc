#pragma once

// The resident fonts of a CUPS queue: the *Font entries of its PPD, in the PPD's own order. A
// PostScript or PDF printer lists the 35 standard faces here, "Courier" among them.

#include <string>
#include <vector>

namespace restolino {

// A queue without a PPD (a driverless one) has no resident fonts. A server that cannot be asked, or a
// PPD that cannot be read, throws ErroreRuntime(ErroreStampante).
std::vector<std::string> fontResidenti(const std::string& coda);

} // namespace restolino
