/*
 * Declares the function that registers the gift facade and its window.
 */
#pragma once
void RegisterUFOGiftModule();
