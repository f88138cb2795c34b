/*
 * Turns a tile sheet's file or bytes into a TileSheet that holds either the picture or the error
 * box's text and its details. loadTileSheet reads the file under a size cap and hands its bytes to
 * tileSheetFromBytes, then puts the absolute path above any failure's details. Each error text
 * passes through errorBoxText for its closing full stop.
 */
#include "ui/tile_sheet.h"

#include "files/regular_file.h"
#include "game/texts.h"
#include "media/jpeg_decoder.h"
#include "ui/file_error_text.h"
#include "ui/qt_text.h"

#include <QFile>
#include <QFileInfo>

#include <jerror.h>

namespace tumblo {

namespace {

QString jpegErrorText(int code) {
    return errorBoxText(QStringLiteral("JPEG error #%1").arg(code));
}

} // namespace

QString errorBoxText(const QString& message) {
    // Compares code units: "JPEG error #5" ends in '5', which sorts after '.', and becomes "JPEG
    // error #5."; "Fehler." stays as it is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

TileSheet missingTileSheet(const QString& name) {
    TileSheet sheet;
    sheet.error = errorBoxText(qtText(FileMissingText).arg(name));
    sheet.details = name + QLatin1Char('\n') +
                    fileErrorText(std::make_error_code(std::errc::no_such_file_or_directory));
    return sheet;
}

TileSheet loadTileSheet(const QString& path) {
    // A folder, pipe or device of that name is no picture file at all.
    std::error_code why;
    const auto bytes =
        readRegularFile(QFile::encodeName(path).toStdString(), MaxTileSheetFileSize, &why);
    TileSheet sheet;
    if (!bytes) {
        sheet.error = errorBoxText(qtText(FileMissingText).arg(path));
        // `why` holds the reason readRegularFile failed, written below the absolute path.
        sheet.details = QFileInfo(path).absoluteFilePath() + QLatin1Char('\n') + fileErrorText(why);
        return sheet;
    }
    sheet = tileSheetFromBytes(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
        QFileInfo(path).fileName());
    // Only a failure gets the path, placed on the line above the decoder's own details.
    if (!sheet.ok()) {
        sheet.details = QFileInfo(path).absoluteFilePath() + QLatin1Char('\n') + sheet.details;
    }
    return sheet;
}

TileSheet tileSheetFromBytes(std::span<const std::uint8_t> bytes, const QString& name) {
    TileSheet sheet;
    const JpegDecodeResult decoded = decodeJpeg(bytes);
    // Checked before ok(), so the size limit is worded for the player rather than shown as a JPEG
    // error number.
    if (decoded.tooLarge()) {
        // The game's own limit, not a fault of the picture: said in words.
        sheet.error = errorBoxText(qtText(PictureTooLargeText).arg(name).arg(MaxJpegPixels));
        sheet.details =
            decoded.claimedWidth > 0
                ? QStringLiteral("Das Bild ist %1 × %2 Bildpunkte groß.")
                      .arg(decoded.claimedWidth)
                      .arg(decoded.claimedHeight)
                : QStringLiteral("Das Bild ist breiter oder höher als 65500 Bildpunkte.");
        return sheet;
    }
    if (!decoded.ok()) {
        sheet.error = jpegErrorText(decoded.error);
        sheet.details = QString::fromStdString(decoded.message);
        return sheet;
    }
    sheet.Tiles = toImage(decoded.picture);
    // A null image after a good decode is reported with libjpeg's out-of-memory code.
    if (sheet.Tiles.isNull()) {
        sheet.error = jpegErrorText(JERR_OUT_OF_MEMORY);
    }
    return sheet;
}

} // namespace tumblo
