/// Serve
///
/// Every record of a function is kept, in source order.
#[kestrion_hidden]
/// #[kestrion_read_only]
/**
 * #[kestrion_hidden] #[kestrion_ui_header]
 * ** #[kestrion_unordered]
 */
#[kestrion_unordered]
#[KestrionExport(content: "a b")]
#[kestrion_export]
#[kestrion_copy_from]
#[kestrion_copy_from('O')]
#[kestrion_data_schema("")]
#[kestrion_endpoint_schema(crate::Commands)]
#[kestrion_endpoint_schema("")]
#[kestrion_endpoint_server]
#[kestrion_endpoint_base_objects(paths = "a, b")]
#[kestrion_enum("low", "high")]
#[kestrion_enum(["low", "high"])]
#[kestrion_enum(values = ["low", "high"])]
#[kestrion_enum("a,b")]
#[kestrion_enum()]
#[kestrion_default(default: 7)]
#[kestrion_default = 5]
#[kestrion_unique]
#[kestrion_unique(3)]
#[kestrion_foreign_type(acme - tools :: Fan)]
#[kestrion_time_interval]
#[allow(unused)]
#[doc(hidden)]
pub fn serve() {}
