#pragma once

// The MIME type under which the designer puts copied display elements on the
// system clipboard; the canvas writes and reads it, the document releases it
// when its project closes.
inline constexpr char kGraphElementMimeType[] = "application/x-km510-graphelement";
