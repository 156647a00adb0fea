// Icon designs. Each draws into a square of design units (Ribbon: 32, Tabs: 16, Actions: 32);
// the catalogue scales the painter to the picture's size.
#pragma once

class QPainter;

namespace Ribbon {
inline constexpr double units = 32;
void home(QPainter &p);
void workers(QPainter &p);
void expenses(QPainter &p);
void emptyData(QPainter &p);
void classification(QPainter &p);
void accounting(QPainter &p);
void establishment(QPainter &p);
void users(QPainter &p);
void about(QPainter &p);
} // namespace Ribbon

namespace Tabs {
inline constexpr double units = 16;
void corps(QPainter &p);
void branch(QPainter &p);
void mainMenu(QPainter &p);
void appearance(QPainter &p);
void branchCorps(QPainter &p);
void grade(QPainter &p);
void information(QPainter &p);
} // namespace Tabs

namespace Actions {
inline constexpr double units = 32;
void ok(QPainter &p);
void cancel(QPainter &p);
void exit(QPainter &p);
void addWorker(QPainter &p);
void editWorker(QPainter &p);
void deleteWorker(QPainter &p);
void editSheet(QPainter &p);
void save(QPainter &p);
void preview(QPainter &p);
void addOrder(QPainter &p);
void editOrder(QPainter &p);
void deleteOrder(QPainter &p);
void calendar(QPainter &p);
void coins(QPainter &p);
void car(QPainter &p);
} // namespace Actions
