#!/usr/bin/env bash
# In the real window: a first launch asks for consent, and after the grown-ups' answer later launches don't.
# Usage: consent.sh GAME_BINARY
set -euo pipefail
here=$(dirname "$0")
source "$here/window.sh"
source "$here/places.sh"

launch first
wait_for "the consent question is open" || fail "no consent question on a first launch"
sleep 1
tap "${consent_yes[@]}"
wait_for "consent: 1" || fail "the green button did not answer"
quit
grep -q '"showConsent": 1' "$work/data/prefs.json" || fail "the question is not marked as asked"
grep -q '"setConsent": 1' "$work/data/prefs.json" || fail "the answer was not saved"

launch again
wait_for "the consent question is answered" || fail "the question was asked again"
quit
echo "consent asked once"
