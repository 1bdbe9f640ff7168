#pragma once

// Registers the tutorial manager, the emoji picker, the floating texts, the looping pointers, the
// health bar and the message record. Idempotent.
void RegisterTutorialTypes();
