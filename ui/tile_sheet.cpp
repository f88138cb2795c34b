#include "ui/tile_sheet.h"

#include "files/regular_file.h"
#include "game/texts.h"
#include "ui/qt_text.h"

#include <QFile>

#include <jerror.h>

namespace tumblo {

namespace {

QString jpegErrorText(int code) {
    return errorBoxText(QStringLiteral("JPEG error #%1").arg(code));
}

} // namespace

QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

TileSheet loadTileSheet(const QString& path) {
    // A folder, pipe or device of that name is no picture file at all.
    const auto bytes = readRegularFile(QFile::encodeName(path).toStdString(), MaxTileSheetFileSize);
    if (!bytes) {
        TileSheet sheet;
        sheet.error = errorBoxText(qtText(FileMissingText).arg(path));
        return sheet;
    }
    return tileSheetFromBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
}

TileSheet tileSheetFromBytes(std::span<const std::uint8_t> bytes) {
    TileSheet sheet;
    const JpegDecodeResult decoded = decodeJpeg(bytes);
    if (!decoded.ok()) {
        sheet.error = jpegErrorText(decoded.error);
        return sheet;
    }
    sheet.Tiles = toImage(decoded.picture);
    if (sheet.Tiles.isNull()) {
        sheet.error = jpegErrorText(JERR_OUT_OF_MEMORY);
    }
    return sheet;
}

} // namespace tumblo
