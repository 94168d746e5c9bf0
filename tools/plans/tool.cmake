lumora_tool(plans lumora_plans)
