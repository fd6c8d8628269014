# The vehicle's test track loads the Rumbler template and runs three seconds of physics headless.
rumbler_e2e(vehicle_test_track --headless --scene engine/VehicleTestTrack --seconds 3 --data-dir @WORK@/data)
