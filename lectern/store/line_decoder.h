#pragma once
// Turning a stored line into plain text, and telling the kinds of lines
// apart (picture, raw, screen-only, link).

#include <string>

#include "manuscript_store.h"

namespace lectern {

// The plain text of line n (at most 255 characters); empty beyond the last
// line. keepCodes keeps the highlight codes for print and send to file.
std::string DecodeLine(const ManuscriptStore& store, int n, bool keepCodes);

bool IsPictureLine(const ManuscriptStore& store, int n);
bool IsRawLine(const ManuscriptStore& store, int n);
// These two look at the decoded text.
bool IsScreenOnlyLine(const ManuscriptStore& store, int n);
bool IsLinkLine(const ManuscriptStore& store, int n);

}  // namespace lectern
