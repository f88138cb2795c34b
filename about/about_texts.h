#pragma once

#include <array>
#include <string_view>

namespace tumblo {

// The About box's texts, plain so that every front end shows the same.

inline constexpr std::string_view AboutCaption = "Info";
inline constexpr std::string_view ProductNameText = "Velkor Software – Tumblo 2000";
// "XXXX" becomes the year the box was made in.
inline constexpr std::string_view CopyrightText = "Copyright © XXXX Velkor Software";
inline constexpr std::string_view CommentsText =
    "Ein Knobelspiel mit fallenden Steinen. Freeware: Weitergeben ausdrücklich erwünscht!";
inline constexpr std::string_view MakerText = "Velkor Software";
inline constexpr std::string_view MottoText = "Kleine Spiele für große Pausen";
// Two paragraphs, a line break between them.
inline constexpr std::string_view MakerInfoText =
    "Neue Levels, Tipps und Antworten auf Ihre Fragen finden Sie auf unserer Webseite.\n"
    "Viel Spaß beim Knobeln wünscht Ihnen das Velkor-Team!";
// The web button's caption and the address it opens.
inline constexpr std::string_view WebAddressText = "https://www.velkor.example/";

// For a screen reader: what the picture shows.
inline constexpr std::string_view PictureName = "Bild: Steine in einem ummauerten Spielfeld";
inline constexpr std::string_view PictureDescription =
    "Ein Haufen Steine, drei gleichfarbige lösen sich leuchtend auf, ein Stein fällt hinein.";

// The texts the browser edition's About box shows, in each language the
// page speaks; the desktop's box shows the German ones above.
struct AboutWords {
    std::string_view language;
    std::string_view copyright;
    std::string_view comments;
    std::string_view maker;
    std::string_view motto;
    std::string_view makerInfo;
    std::string_view pictureName;
};

inline constexpr std::array AboutLanguages{
    AboutWords{"de", CopyrightText, CommentsText, MakerText, MottoText, MakerInfoText, PictureName},
    AboutWords{"en", "Copyright © XXXX Velkor Software",
               "A puzzle game of falling stones. Freeware: please pass it on!", MakerText,
               "Small games for big breaks",
               "New levels, tips and answers to your questions are on our web site.\n"
               "The Velkor team wishes you many happy hours of puzzling!",
               "Picture: stones in a walled playing field"},
};

} // namespace tumblo
