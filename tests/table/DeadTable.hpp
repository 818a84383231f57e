#pragma once

#include "cards/Card_Controller.hpp"

#include <initializer_list>

// Rigs a table on which nobody can ever move again: the rows' cards are twos to sixes and every
// card the centre holds, on its piles and in its side stacks, is a nine. Renewals and
// reshuffles would only stir the nines.
template <class Row, class Centre, class Stack>
void killTable(std::initializer_list<Row*> rows, const Centre& centre,
               std::initializer_list<Stack*> sideStacks) {
    for (Row* row : rows) {
        int value = 2;
        for (platform::SceneObject* c : row->getCards()) {
            if (c) {
                zarvo::cardOf(*c).setValue(value++);
            }
        }
    }
    for (platform::SceneObject* c : centre.getCards()) {
        zarvo::cardOf(*c).setValue(9);
    }
    for (Stack* stack : sideStacks) {
        for (platform::SceneObject* c : stack->getCards()) {
            zarvo::cardOf(*c).setValue(9);
        }
    }
}
