#pragma once

#include "game/asset_names.h"
#include "media/jpeg_image.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>

namespace tumblo {

// A larger file is refused unread: a tile sheet takes some kilobytes.
inline constexpr std::size_t MaxTileSheetFileSize = 8 * 1024 * 1024;

// The tile sheet as loaded at start-up: the picture, or the text of the
// error box when it could not be loaded (then `Tiles` is empty) and its
// details: the file and the reason.
struct TileSheet {
    QImage Tiles;
    QString error;
    QString details;

    bool ok() const { return error.isEmpty(); }
};

// Reads and decodes the tile sheet at `path` ("stones.jpg" in the working
// folder, unless it was found elsewhere). Anything but a regular file of at
// most MaxTileSheetFileSize bytes cannot be opened.
TileSheet loadTileSheet(const QString& path = QLatin1String(TileSheetFile));

// The error of a tile sheet `name` found in none of the folders looked in.
TileSheet missingTileSheet(const QString& name);

// The tile sheet decoded from the bytes of its file, named `name` in the
// error box.
TileSheet tileSheetFromBytes(std::span<const std::uint8_t> bytes,
                             const QString& name = QLatin1String(TileSheetFile));

// An error message as the error box shows it: with a full stop appended
// when the last character sorts after the full stop.
QString errorBoxText(const QString& message);

} // namespace tumblo
