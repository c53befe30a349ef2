/*
 * Declares the call that registers the buff shop's parts.
 */
#pragma once

void RegisterGainModule();
