# Every scene and template file of the repository builds without an error.
rumbler_e2e(check_assets --check-assets)
# The engine's sample scene loads from its file and runs headless.
rumbler_e2e(scene_file_sample --headless --frames 30 --scene engine/Sample --data-dir @WORK@/data)
# The garage opens on a fresh data folder and runs three seconds headless.
rumbler_e2e(house_garage --headless --scene House --seconds 3 --data-dir @WORK@/data)
