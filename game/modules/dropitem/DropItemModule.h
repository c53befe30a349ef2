/*
 * Declares the one call that registers the drop-item components.
 */
#pragma once

void RegisterDropItemModule();
