/*
 * Declares the function that registers the drone command with its factory.
 */
#pragma once
void RegisterUAVModule();
