# The vehicle's test track loads the Rumbler template and runs three seconds of physics headless.
rumbler_e2e(vehicle_test_track --headless --scene engine/VehicleTestTrack --seconds 3 --data-dir @WORK@/data)
# The driving level opens on node 1 and runs five seconds headless.
rumbler_e2e(drive_car_level_one --headless --scene DriveCar --node 1 --seconds 5 --data-dir @WORK@/data)
