#pragma once

// WIRE(front): replace by the notice canvas, the bus and the catalogue reader, then delete this file.
#define TOAST(text) (void)(text)
