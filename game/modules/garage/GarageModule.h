#pragma once
// Registers the garage's view by name.
void RegisterGarageModule();
