#pragma once
// Creating the ten forms in their fixed order, as the main block does; the tests and the
// snapshot command build the program the same way.

void createForms();
