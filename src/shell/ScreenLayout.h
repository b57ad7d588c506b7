#pragma once

class QVBoxLayout;
class QWidget;

// Gives a screen the app's background and returns its top-to-bottom column, edge to edge.
QVBoxLayout* screenColumn(QWidget* screen);
