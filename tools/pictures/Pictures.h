// Resource paths of the program's pictures, grouped by the window that shows them.
// The pictures are drawn at build time by korvat-pictures and embedded in korvat_pictures;
// call initPictures() once (after the application object exists) before loading any of them.
#pragma once

#include <array>

namespace Pictures {

// Makes the embedded pictures available: a static library's resources are not
// registered until their initialiser is referenced.
void initPictures();

// Glyphs shared by the dialogs' OK and cancel buttons.
namespace Glyphs {
inline constexpr char ok16[] = ":/pictures/glyphs/ok-16.png";              // 16 x 16, green check
inline constexpr char cancel16[] = ":/pictures/glyphs/cancel-16.png";      // 16 x 16, red cross
inline constexpr char ok16x14[] = ":/pictures/glyphs/ok-16x14.png";        // 16 x 14, green check
inline constexpr char cancel16x17[] = ":/pictures/glyphs/cancel-16x17.png"; // 16 x 17, red cross
} // namespace Glyphs

// The login window (Form9).
namespace Login {
inline constexpr char background[] = ":/pictures/login/background.jpg"; // JPEG 450 x 278
inline constexpr const char *ok = Glyphs::ok16;
inline constexpr const char *cancel = Glyphs::cancel16;
} // namespace Login

// The password dialog (Form10) shows the login window's pictures.
namespace Password {
inline constexpr const char *background = Login::background;
inline constexpr const char *ok = Login::ok;
inline constexpr const char *cancel = Login::cancel;
} // namespace Password

// Ribbon buttons of the main window (ImageList32), 32 x 32 each.
namespace Ribbon {
inline constexpr char home[] = ":/pictures/ribbon/home.png";
inline constexpr char workers[] = ":/pictures/ribbon/workers.png";
inline constexpr char expenses[] = ":/pictures/ribbon/expenses.png";
inline constexpr char emptyData[] = ":/pictures/ribbon/empty-data.png";
inline constexpr char classification[] = ":/pictures/ribbon/classification.png";
inline constexpr char accounting[] = ":/pictures/ribbon/accounting.png";
inline constexpr char establishment[] = ":/pictures/ribbon/establishment.png";
inline constexpr char users[] = ":/pictures/ribbon/users.png";
inline constexpr char about[] = ":/pictures/ribbon/about.png";
} // namespace Ribbon

// The 16 x 16 list (ImageList16): ribbon tabs and the classification editor's tabs.
namespace Tabs {
inline constexpr char corps[] = ":/pictures/tabs/corps.png";
inline constexpr char branch[] = ":/pictures/tabs/branch.png";
inline constexpr char mainMenu[] = ":/pictures/tabs/main-menu.png";
inline constexpr char appearance[] = ":/pictures/tabs/appearance.png";
inline constexpr char branchCorps[] = ":/pictures/tabs/branch-corps.png";
inline constexpr char grade[] = ":/pictures/tabs/grade.png";
inline constexpr char information[] = ":/pictures/tabs/information.png";

// In list order: the classification editor takes pictures 0, 1, 4 and 5 for its four pages.
inline constexpr std::array<const char *, 7> imageList16 = {
    corps, branch, mainMenu, appearance, branchCorps, grade, information};
} // namespace Tabs

// The main window (Form1) outside the ribbon.
namespace Main {
inline constexpr char home[] = ":/pictures/main/home.png";                  // Image8, 711 x 439
inline constexpr char pictureColumn[] = ":/pictures/main/column.png";       // Image1, 223 x 521
inline constexpr char information[] = ":/pictures/main/information.png";    // Image2, 65 x 73
inline constexpr char bottomEmblem[] = ":/pictures/main/bottom-emblem.png"; // Image4, 41 x 41
inline constexpr char bottomCalendar[] = ":/pictures/main/bottom-calendar.png"; // Image5, 25 x 25
inline constexpr char bottomCoins[] = ":/pictures/main/bottom-coins.png";   // Image6, 25 x 25
inline constexpr char bottomCar[] = ":/pictures/main/bottom-car.png";       // Image7, 25 x 25
inline constexpr char close[] = ":/pictures/main/close-16.png";             // sBitBtn32, 16 x 16
} // namespace Main

// The workers panel's three buttons.
namespace Workers {
inline constexpr char add[] = ":/pictures/workers/add-30.png";       // sBitBtn13, 30 x 30
inline constexpr char edit[] = ":/pictures/workers/edit-29.png";     // sBitBtn14, 29 x 29
inline constexpr char remove[] = ":/pictures/workers/delete-29.png"; // sBitBtn15, 29 x 29
} // namespace Workers

// The worker dialog (Form3).
namespace WorkerDialog {
inline constexpr char edit[] = ":/pictures/worker-dialog/edit-48.png"; // sBitBtn11, 48 x 48
inline constexpr char save[] = ":/pictures/worker-dialog/save-48.png"; // sBitBtn15, 48 x 48
inline constexpr const char *ok = Glyphs::ok16;
inline constexpr const char *cancel = Glyphs::cancel16;
} // namespace WorkerDialog

// The expenses panel.
namespace Expenses {
inline constexpr char background[] = ":/pictures/expenses/background.png";     // Image11, 713 x 439
inline constexpr char buttonPanel[] = ":/pictures/expenses/button-panel.png";  // Image3, 209 x 433
inline constexpr char preview[] = ":/pictures/expenses/preview-24.png";        // sBitBtn19, 24 x 24
inline constexpr char addOrder[] = ":/pictures/expenses/add-order-24.png";     // sBitBtn7, 24 x 24
inline constexpr char editOrder[] = ":/pictures/expenses/edit-order-24.png";   // sBitBtn10, 24 x 24
inline constexpr char deleteOrder[] = ":/pictures/expenses/delete-order-24.png"; // sBitBtn12, 24 x 24
inline constexpr const char *ok = Glyphs::ok16;         // sBitBtn17
inline constexpr const char *cancel = Glyphs::cancel16; // sBitBtn16
} // namespace Expenses

// The establishment (Form2) and accounting (Form7) settings share their pictures.
namespace Settings {
inline constexpr char background[] = ":/pictures/settings/background.png"; // Image1, 980 x 436
inline constexpr char emblem[] = ":/pictures/settings/emblem.png";         // Image2, 128 x 128
inline constexpr const char *ok = Glyphs::ok16x14;
inline constexpr const char *cancel = Glyphs::cancel16x17;
} // namespace Settings

// The classification editor (Form8); its tabs take Tabs::imageList16.
namespace ReferenceEditor {
inline constexpr const char *ok = Glyphs::ok16x14;
inline constexpr const char *cancel = Glyphs::cancel16x17;
} // namespace ReferenceEditor

// The about box (Form4).
namespace About {
inline constexpr char picture[] = ":/pictures/about/about.png"; // Image2, 627 x 302
} // namespace About

} // namespace Pictures
